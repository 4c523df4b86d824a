c a part's materials command naming material 2000000, past the most a
c command may bring into being, is refused with the warning before the
c records grow: the run ends through the input-error report, not by
c asking the work space for 480 million words
block 1 2;1 2;1 2;0 1;0 1;0 1
mt 1 1 1 2 2 2 2000000
endpart
end
