<?php
require __DIR__ . '/gemeinsam.inc';
vx_token_pruefen();
vx_felder_speichern('wettk', true);
echo 'Übertragung beendet';
