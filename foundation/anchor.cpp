// anchor of the window-free foundation
