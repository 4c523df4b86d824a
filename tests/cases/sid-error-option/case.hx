c A word that is no first-level option of "sid".
sid 1 sl bogus ;
