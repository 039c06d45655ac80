import { atRestFaultSeeds } from './atRestFaults';

// Share 4 of 4 of the at-rest fault seeds (see atRestFaults.ts); the shares run side by side.
atRestFaultSeeds(4, 4, 'tests/e2e/atrestFaults4.e2e.ts');
