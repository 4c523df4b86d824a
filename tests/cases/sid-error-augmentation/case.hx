c The augmentation flag is at most 1.
sid 1 sl iaug 2 ;
