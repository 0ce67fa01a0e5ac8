// anchor of the platform library
