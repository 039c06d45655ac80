// The record merge is model knowledge the store also needs; sync offers it under its own name too.
export { mergeEntity, sameValue } from '../model';
