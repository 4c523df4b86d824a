c An interface number below 1 is refused.
sid 0 sl ;
