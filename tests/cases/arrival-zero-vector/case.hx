c a source direction of zero length is refused
arri 1 line 0 0 0 0 0 0 ;
