*KEYWORD
$ again.k is a link to this deck
*include
again.k
*END
