c "stablize" takes a damping coefficient or "none".
sid 1 sts stablize some ;
