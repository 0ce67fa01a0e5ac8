<?php
// A competition's page over "WriteDocument.js", "UpdateStarter.js" and "UpdateTabelle.js",
// reloaded every 30 seconds.
header('Content-Type: text/html; charset=utf-8');
$stand = time();
?>
<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta http-equiv="refresh" content="30"><title>Wettkampf</title>
<link rel="stylesheet" href="site.css"><link rel="stylesheet" href="style.css">
<script src="WriteDocument.js?<?php echo $stand; ?>"></script>
<script src="UpdateStarter.js?<?php echo $stand; ?>"></script>
<script src="UpdateTabelle.js?<?php echo $stand; ?>"></script></head>
<body onload="UpdateStarter(); UpdateTabelle()">
<div class="banner"><img src="Banner.png" alt=""></div>
<p class="kopf"><span id="Wettkname"></span> <span id="Gruppe"></span><br>
<span id="Datum"></span> <span id="Wettkart"></span> <span id="Bahnen"></span></p>
<h2>Auf den Bahnen</h2>
<table class="wettkampf"><tr><script>WriteStarter()</script></tr></table>
<h2>Ergebnisse</h2>
<table class="wettkampf"><tr><script>WriteTabelle()</script></tr></table>
</body></html>
