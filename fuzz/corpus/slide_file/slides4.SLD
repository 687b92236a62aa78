"k
"A
