<?php
require __DIR__ . '/gemeinsam.inc';
vx_spiel_loeschen('spiel');
