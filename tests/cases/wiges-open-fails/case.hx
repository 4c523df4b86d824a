c A "wiges" file that cannot be made says so and leaves nothing behind;
c the command ends with its ";" and the next "wiges" writes its file.
wiges missing/dir/part sl 1 ;
;
wiges part sl ;
;
end
