// anchor of the rich-text library
