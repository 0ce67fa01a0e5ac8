<?php
require __DIR__ . '/gemeinsam.inc';
$kurzname = vx_aktueller_kurzname();
$f = $kurzname === '' ? array() : vx_felder_lesen($kurzname);
vx_kopf('Wettkampf', 30);
echo '<p class="kopf">' . vx_wert($f, 'Wettkname') . ' ' . vx_wert($f, 'Gruppe') . '<br>' . vx_wert($f, 'Datum') . ' '
    . vx_wert($f, 'Wettkart') . "</p>\n";
$bahn = array();
$fertig = array();
$anzahl = isset($f['Spieler']) ? (int)$f['Spieler'] : 0;
for ($n = 1; $n <= $anzahl; $n++) {
    if (isset($f["Spieler{$n}Spielbahn"]) && (int)$f["Spieler{$n}Spielbahn"] > 0) {
        $bahn[(int)$f["Spieler{$n}Spielbahn"]] = $n;
    } elseif (isset($f["Spieler{$n}Platz"]) && (int)$f["Spieler{$n}Platz"] > 0) {
        $fertig[$n] = (int)$f["Spieler{$n}Platz"];
    }
}
ksort($bahn);
asort($fertig);
$zeile = function ($n, $letzte) use ($f) {
    $s = "Spieler{$n}";
    echo '<tr><td>' . trim(vx_wert($f, $s . 'Vorname') . ' ' . vx_wert($f, $s . 'Name')) . '</td><td>'
        . vx_wert($f, $s . 'Verein') . '</td><td>' . vx_wert($f, $s . 'Mannschaft') . '</td><td>'
        . vx_wert($f, $s . 'Volle') . '</td><td>' . vx_wert($f, $s . 'Abr') . '</td><td>' . vx_wert($f, $s . 'Fehler')
        . '</td><td>' . vx_wert($f, $s . 'Gesamt') . '</td><td>' . h($letzte) . "</td></tr>\n";
};
$kopfzeile = '<tr><th>Name</th><th>Verein</th><th>Mannschaft</th><th>Volle</th><th>Abr</th><th>Fehler</th>'
    . '<th>Total</th><th>%s</th></tr>';
echo "<h2>Auf den Bahnen</h2>\n<table class=\"spiel\">" . sprintf($kopfzeile, 'Bahn') . "\n";
foreach ($bahn as $b => $n) {
    $zeile($n, $b);
}
echo "</table>\n<h2>Ergebnisse</h2>\n<table class=\"spiel\">" . sprintf($kopfzeile, 'Rang') . "\n";
foreach ($fertig as $n => $platz) {
    $zeile($n, $platz);
}
echo "</table>\n";
vx_fuss();
