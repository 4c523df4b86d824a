c "set" in a block part and in a plate part: the part phase's own prompts
c and messages (no input error for the thickness, one blank after
c "warning -", the surface-number typo of the part phase), the default
c picture word of "tv" with its extra words and its refusal, the part's
c colours; the plate takes the colours of five drawing classes and the
c thickness only. None of them ends its part; the refused surface number
c reports an input error, which ends the command file.
lsdyna keyword
block 1 3;1 3;1 3;0 1;0 1;0 1
set thick 12
set thick -1
set thick 2
set tv fdraw
set tv v
set tv bogus
set frob
set mesh purple
set cblind on
set pcolor 1 0.5 0.5 0.5
endpart
plate 1 3;1 3;0 1;0 1;
set mesh red
set tax
set pcolor
set thick 11
set thick 1.5
endpart
block 1 2;1 2;1 2;0 1;0 1;0 1
set scolor 0
endpart
