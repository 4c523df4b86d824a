c IGES surfaces numbered from 99999999: the surface tables grew to three
c billion words, moved again by every later growth of the work space
iges f.igs 99999999 1 ;
sdinfo
end
