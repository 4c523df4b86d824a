c an answer other than v or g to the temperature mode, named in the
c message
bsd 1 cstype 7 abcs1 0.5 abtemp values ; ;
