c The friction onset is "immediate" or "delayed".
sid 1 sts onsetfrc later ;
