// @vitest-environment node
import { viewCases } from './views.cases';

viewCases();
