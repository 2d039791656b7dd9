#pragma once

namespace tide {

/// The three videos that the home offers now and then.
enum class AdType { AddCustomer, AddDiamond, AddCoin };

/// An offer has won its chance.
struct HomeAdShowEvent {
    tide::AdType AdType = tide::AdType::AddCustomer;
};

/// An offer's reward has been granted.
struct HomeAdHideEvent {
    tide::AdType AdType = tide::AdType::AddCustomer;
};

/// A video has brought customers to the market.
struct AddCustomerEvent {};

}  // namespace tide
