c the full report of each ABAQUS shape: its dimensions, its integration
c points, its transverse shear stiffnesses and temperature mode; the
c elbow's outside radius from the diameter stored; the arbitrary section's
c curve of points and thicknesses, and one without points
bsd 1 cstype 7 abcs1 0.5 abcs2 0.1 nabip1 5 trss 1 2 ; ;
bsd 2 cstype 8 abcs1 4 abcs2 3 abcs3 0.1 abcs4 0.2 abcs5 0.3 abcs6 0.4
nabip1 5 nabip2 7 abtemp g ; ;
bsd 3 cstype 9 abcs1 2 nabip1 3 nabip2 8 ; ;
bsd 4 cstype 10 abcs1 1 abcs2 5 abcs3 3 abcs4 2.5 abcs5 0.2 abcs6 0.3 abcs7 0.1
nabip1 3 nabip2 4 nabip3 5 ; ;
bsd 5 cstype 11 abcs1 2 abcs2 4 nabip1 3 nabip2 5 ; ;
bsd 6 cstype 12 abcs1 3 abcs2 0.2 nabip1 5 ; ;
bsd 7 cstype 13 abcs1 2 abcs2 0.1 abcs3 10 nabip1 3 nabip2 16 nabip3 1 ; ;
bsd 8 cstype 14 abcs1 4 abcs2 3 abcs3 2 abcs4 1.5 nabip1 5 nabip2 6 ; ;
bsd 9 cstype 15 abcs1 3 abcs2 4 abcs3 0.2 abcs4 0.3 nabip1 5 nabip2 6 ; ;
bsd 10 cstype 16 cscrv 0 0 1 0 1 1 ; cssth 0.1 0.2 ; ; ;
bsd 11 cstype 16 ; ;
bsinfo 1
bsinfo 2
bsinfo 3
bsinfo 4
bsinfo 5
bsinfo 6
bsinfo 7
bsinfo 8
bsinfo 9
bsinfo 10
bsinfo 11
