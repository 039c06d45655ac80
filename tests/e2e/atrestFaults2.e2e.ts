import { atRestFaultSeeds } from './atRestFaults';

// Share 2 of 4 of the at-rest fault seeds (see atRestFaults.ts); the shares run side by side.
atRestFaultSeeds(2, 4, 'tests/e2e/atrestFaults2.e2e.ts');
