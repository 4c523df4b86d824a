*KEYWORD
$ a deck that includes itself
*INCLUDE
self.k
*END
