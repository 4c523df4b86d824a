c The labels of a plate picture: curves, curve points and parts only;
c "bb", which a block part takes, is refused with the input-error report.
plate 1 3;1 3;0 1;0 1;
labels crv
labels parts
labels off
labels bb
endpart
