c a common option cut short is no option of the main prompt
bsd 1 sth 1 ;
