c IGES files that are refused: a directory line after the parameter
c section, a file that ends inside a record, a parameter count that is no
c number, a Hollerith string of 1200 characters, a composite curve of 2000
c members, two transformations that refer to each other. Each fails with its
c message and leaves nothing: the good file read then numbers from 1. Then
c two composite curves that contain each other and a NURBS curve with fewer
c control points than its order are dropped with warnings; the file's line is
c read.
igesfile order.igs
igesfile short.igs
igesfile count.igs
igesfile hollerith.igs
igesfile members.igs
igesfile loop.igs
igesfile part.igs
igesfile cycle.igs
