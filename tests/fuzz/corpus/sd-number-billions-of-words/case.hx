c a surface defined at number 99999999: the surface tables grew to three
c billion words, moved again by every later growth of the work space
sd 99999999 plan 0 0 0 0 0 1
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
endpart
merge
end
