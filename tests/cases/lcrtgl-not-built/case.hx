c "lcrtgl on" is kept, and says that the part build does not turn the
c load vectors yet; "lcrtgl off" says nothing
lcrtgl on
lcrtgl off
end
