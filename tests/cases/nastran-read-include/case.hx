c A NASTRAN deck's INCLUDE is followed: its file read where it stands, by
c its path from the folder of the file that names it (quoted, on one line
c or continued on the next), a BEGIN BULK and an ENDDATA of its own ending
c nothing but it; a message of an entry of an included file names its line
c there and the file (a GRID given twice, in two files), and so does the
c error of a field. Refused with
c the line of the INCLUDE: a file that includes itself, under its own name
c or a link's, a file that does not open, and one that is no regular file
c (a FIFO, which a read would wait on for ever). A deck whose elements name grids of no GRID is the error
c of its first undefined grid; one of neither grids nor elements is no
c part, said with what it holds.
errmod 2
readmesh nastran include.bdf endpart
readmesh nastran self.bdf endpart
