c error mode 2: an input error suspends the file until resume
errmod 2
array a(2) 1 ;
blox 5
array b(2) 3 ;
painfo
end
