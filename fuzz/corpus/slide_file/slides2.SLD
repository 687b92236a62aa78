  5
A.PIK
 B 
