c An LS-DYNA deck's *INCLUDE is followed: each file its cards name read
c where it is named, by its path from the folder of the deck that names
c it (a name ending in " +" goes on on the next card), the deck read on
c after it; the keywords of every file that the reader does not read
c named in one warning. A message of a card of an included file names its
c line there and the file (a node card that does not read, a node given
c in two files). Refused with the line of the name: a file that includes
c itself, under its own name or a link's, a file that does not open, one
c that is no regular file (a FIFO, which a read would wait on for ever),
c and a file 17 deep (the command file is left at the first error, the
c terminal goes on). The keyword deck holds the parts read, their
c materials defined so that it writes their parts.
errmod 2
lsdyna keyword
mof out.k
readmesh lsdyna kinclude.k endpart
readmesh lsdyna self.k endpart
