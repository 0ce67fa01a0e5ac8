<?php
// A player: a new one without "Nr", else the one with that number changed.
require __DIR__ . '/gemeinsam.inc';
vx_token_pruefen();
$werte = array(vx_text('Name'), vx_text('Vorname'), vx_text('Passnr'), vx_text('Verein'));
if (vx_text('Nr') === '') {
    vx_abfrage('INSERT INTO vx_spieler (name, vorname, passnr, verein) VALUES (?, ?, ?, ?)', 'ssss', $werte);
} else {
    $werte[] = (int)vx_text('Nr');
    vx_abfrage('UPDATE vx_spieler SET name = ?, vorname = ?, passnr = ?, verein = ? WHERE nr = ?', 'ssssi', $werte);
}
echo 'Gespeichert';
