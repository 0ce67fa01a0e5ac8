<?php
require __DIR__ . '/gemeinsam.inc';
vx_spielseite(false);
