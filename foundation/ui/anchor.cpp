// anchor of the window part of the foundation
