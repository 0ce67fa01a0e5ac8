<?php
// The site's administration: the kept games, competitions and players and the forms that change
// them. Every change needs the site's key (the contents of "token.inc").
require __DIR__ . '/gemeinsam.inc';
vx_kopf('Verwaltung');
$formular = function ($ziel, $titel, $felder) {
    echo '<form class="verwalten" method="post" action="' . h($ziel) . '"><fieldset><legend>' . h($titel) . '</legend>';
    foreach ($felder as $feld) {
        echo '<label>' . h($feld) . ' <input name="' . h($feld) . '"></label> ';
    }
    echo '<label>Schlüssel <input type="password" name="Token"></label> <button>Ausführen</button></fieldset></form>';
    echo "\n";
};
echo '<p><a href="spieldaten.php">Spiele</a> · <a href="wettkdaten.php">Wettkämpfe</a> · '
    . "<a href=\"spielerdaten.php\">Spieler</a></p>\n";
$formular('spieleinfuegen.php', 'Spiel einfügen', array('Kurzname', 'Spielart'));
$formular('spielaendern.php', 'Spiel ändern', array('Kurzname', 'Feld', 'Wert'));
$formular('spielloeschen.php', 'Spiel löschen', array('Kurzname'));
$formular('wettkeinfuegen.php', 'Wettkampf einfügen', array('Kurzname', 'Spielart'));
$formular('wettkaendern.php', 'Wettkampf ändern', array('Kurzname', 'Feld', 'Wert'));
$formular('wettkloeschen.php', 'Wettkampf löschen', array('Kurzname'));
$formular('spieleraendern.php', 'Spieler speichern (ohne Nr: neu)', array('Nr', 'Name', 'Vorname', 'Passnr', 'Verein'));
$formular('spielerloeschen.php', 'Spieler löschen', array('Nr'));
$formular('loeschen.php', 'Alle Daten löschen', array());
vx_fuss();
