c a command-file line longer than 256 columns is cut with a warning;
c trailing blanks past the cut lose nothing and pass silently
para a 1;                                                                                                                                                                                                                                                          para b 2;
para d 3;                                                                                                                                                                                                                                                                                                            
painfo
end
