c The report of the hole commands at "endpart". The first part's twelve
c holes lie on the face k = 2, which no surface projection covers: ten
c reports of five lines, then the count of all twelve. The second part's
c ten such holes give ten reports and no count; its hole on the face k = 1,
c projected onto surface 1, is not reported: the quad mesher fills its
c group.
block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;0 1
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.1 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.2 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.3 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.4 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.5 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.6 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.7 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.8 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.9 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.10 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.11 ;
hole 1 1 2 3 3 2 1 1 1 0 0 1 0.12 ;
endpart
block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;5 6
sd 1 plan 0 0 5 0 0 1
sf 1 1 1 3 3 1 sd 1
hole 1 1 1 3 3 1 1 1 5 0 0 1 0.4 inr 0.2 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.1 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.2 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.3 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.4 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.5 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.6 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.7 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.8 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.9 inr 0.05 ;
hole 1 1 2 3 3 2 1 1 6 0 0 1 0.10 inr 0.05 ;
endpart
end
