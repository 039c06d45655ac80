import { viewCases } from './views.cases';

viewCases();
