<?php
// Removes every kept game, competition and player.
require __DIR__ . '/gemeinsam.inc';
vx_token_pruefen();
foreach (array('vx_feld', 'vx_spiel', 'vx_spieler') as $tabelle) {
    vx_abfrage('DELETE FROM ' . $tabelle);
}
echo 'Gelöscht';
