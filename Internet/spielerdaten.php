<?php
require __DIR__ . '/gemeinsam.inc';
vx_kopf('Spieler');
echo "<table class=\"liste\"><tr><th>Nr</th><th>Name</th><th>Vorname</th><th>Passnr</th><th>Verein</th></tr>\n";
foreach (vx_abfrage('SELECT nr, name, vorname, passnr, verein FROM vx_spieler ORDER BY name, vorname') as $z) {
    echo '<tr><td>' . h($z['nr']) . '</td><td>' . h($z['name']) . '</td><td>' . h($z['vorname']) . '</td><td>'
        . h($z['passnr']) . '</td><td>' . h($z['verein']) . "</td></tr>\n";
}
echo "</table>\n";
vx_fuss();
