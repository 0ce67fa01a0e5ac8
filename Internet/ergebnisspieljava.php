<?php
// A team game's page over "UpdateSpiel.js", reloaded every 30 seconds; "punktespiel.php" shows
// it with set and match points.
header('Content-Type: text/html; charset=utf-8');
$punkte = isset($punkte) && $punkte;
$spalten = $punkte ? array('Name', 'Satz1', 'Satz2', 'Satz3', 'Satz4', 'Total', 'SaP', 'MaP')
                   : array('Name', 'Satz1', 'Satz2', 'Satz3', 'Satz4', 'Volle', 'Abr', 'Fehler', 'Total');
$summen = $punkte ? array('Total', 'SaP') : array('Volle', 'Abr', 'Fehler', 'Total');
?>
<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta http-equiv="refresh" content="30">
<title><?php echo $punkte ? 'Punktespiel' : 'Ergebnisspiel'; ?></title>
<link rel="stylesheet" href="site.css"><link rel="stylesheet" href="style.css">
<script src="UpdateSpiel.js?<?php echo time(); ?>"></script></head>
<body onload="<?php echo $punkte ? 'UpdatePunktespiel()' : 'UpdateSpiel()'; ?>">
<div class="banner"><img src="Banner.png" alt=""></div>
<p class="kopf"><span id="Club"></span> <span id="Klasse"></span> <span id="Gruppe"></span><br>
<span id="Spieldatum"></span> <span id="Spielbeginn"></span> <span id="Spielende"></span></p>
<?php foreach (array('Heim', 'Gast') as $seite) { ?>
<h2 id="<?php echo $seite; ?>"></h2>
<table class="spiel"><tr><?php foreach ($spalten as $s) echo "<th>$s</th>"; ?></tr>
<?php for ($n = 1; $n <= 10; $n++) {
    echo '<tr>';
    foreach ($spalten as $s) echo "<td id=\"{$seite}spieler{$n}{$s}\"></td>";
    echo "</tr>\n";
} ?>
<tr class="summe"><td id="<?php echo $seite; ?>Wurf"></td><td colspan="4"></td>
<?php foreach ($summen as $s) echo "<td id=\"{$seite}{$s}\"></td>";
if ($punkte) { ?>
<td><span id="<?php echo $seite; ?>PunkteMaP"></span> / <span id="<?php echo $seite; ?>TotalMaP"></span></td>
<?php } ?></tr></table>
<?php } ?>
</body></html>
