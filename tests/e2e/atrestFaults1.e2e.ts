import { atRestFaultSeeds } from './atRestFaults';

// Share 1 of 4 of the at-rest fault seeds (see atRestFaults.ts); the shares run side by side.
atRestFaultSeeds(1, 4, 'tests/e2e/atrestFaults1.e2e.ts');
