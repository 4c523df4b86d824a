c a part data file whose interface is named by the largest integer: its
c successor overflowed
getbb f.prt 1 1
end
