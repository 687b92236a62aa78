"    5"
"PIC1.PIK"
""
" X"
