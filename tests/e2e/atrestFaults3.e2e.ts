import { atRestFaultSeeds } from './atRestFaults';

// Share 3 of 4 of the at-rest fault seeds (see atRestFaults.ts); the shares run side by side.
atRestFaultSeeds(3, 4, 'tests/e2e/atrestFaults3.e2e.ts');
