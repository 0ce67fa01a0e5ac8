// anchor of the main program's core library
