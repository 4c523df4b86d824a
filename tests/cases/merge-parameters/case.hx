c the merge phase defines parameters and names a PostScript family
merge
para a 3 b 4 ;
postscri fam
postscri off
postscri on
control
dc %a*%b
end
