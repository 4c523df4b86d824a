c An index out of range is reported with the caret under that index, not
c under the last one read before the check: a node ("pa"), a region ("mb"),
c a node pair ("q") and a shifted repeat ("+"); an index on an earlier
c line than the check leaves the caret at the last index. Error mode 2
c hands each report to the terminal, whose "resume" goes on with the file.
errmod 2
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
pa 9 1 1 x 1
mb 1 9 1 2 2 2 x 1
q 1 1 1 2 9 2
mb 1 1 1 2 2 2 x 1
+ ij 5 0 x 1
pa 9
1 1 x 1
endpart
end
