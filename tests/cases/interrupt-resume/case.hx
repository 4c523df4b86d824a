c interrupt hands the input to the terminal until resume
array a(1) ; interrupt ; array c(1) ;
array d(1) ;
painfo
end
