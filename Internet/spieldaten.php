<?php
require __DIR__ . '/gemeinsam.inc';
vx_liste_zeigen('spiel');
