c A block of 110592 nodes as a GEMINI file: its node numbers pass the five
c columns of the GEMINI fields, an error before the first line, no file,
c and the run fails.
gemini
mof wide.gem
block 1 48; 1 48; 1 48; 0 1; 0 1; 0 1
endpart
merge
write
end
